bglc lwm_682_154.asm
bglc vtp_682_154.asm
bglc lwm_683_154.asm
bglc vtp_683_154.asm
