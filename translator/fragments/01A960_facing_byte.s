; byte +213 from the facing of the other record: clear, then bit 2 when the
; other record's facing bit 0 is clear
        org     $01A960
        bsr.w   $01ABF6                 ; 01A960
        nop                             ; 01A964
        movea.l 182(a4), a0             ; 01A966
        clr.b   213(a4)                 ; 01A96A
        btst    #0, 49(a0)              ; 01A96E
        bne.w   $01A97E                 ; 01A974
        ori.b   #4, 213(a4)             ; 01A978
        rts                             ; 01A97E
