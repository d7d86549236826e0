bglc lwm_682_153_683_153.asm
bglc vtp_682_153_683_153.asm
