; List-runner command: the word after the data port gets the sign-extended
; byte D1 (the VRAM modulo while the runner holds A4 = $3C0002).
        org     $C187CC
        ext.w   d1                      ; C187CC
        move.w  d1, 2(a4)               ; C187CE
        rts                             ; C187D2
