; direction dispatch: with Z clear the input masking at $00F954, else the
; jump through the table at $010FAC
        org     $00FA38
        bne.w   $00F954                 ; 00FA38
        moveq   #0, d0                  ; 00FA3C
