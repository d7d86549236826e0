bglc lwm_682_154_682_154.asm
bglc vtp_682_154_682_154.asm
