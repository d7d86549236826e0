bglc lwm_682_154_683_154.asm
bglc vtp_682_154_683_154.asm
