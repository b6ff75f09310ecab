; the value under the cursor raised on button bit 4, else lowered on bit 5
        org     $0081EE
        btst    #4, (a6)                ; 0081EE
        beq.w   $008206                 ; 0081F2
        move.w  8(a4), d0               ; 0081F6
        mulu    #6, d0                  ; 0081FA
        bsr.w   $008256                 ; 0081FE returns to 008202
        nop                             ; 008202
        rts                             ; 008204
        btst    #5, (a6)                ; 008206
        beq.w   $00821C                 ; 00820A
        move.w  8(a4), d0               ; 00820E
        mulu    #6, d0                  ; 008212
        bsr.w   $00827E                 ; 008216 returns to 00821A
        nop                             ; 00821A
        rts                             ; 00821C
