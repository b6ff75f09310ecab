; collision pass, slot pair whose kind bit was set: when the slot 3 - D7 of the
; second record is live and has a kind, the pair geometry of A1/A2 and A4/A6
        org     $003228
        moveq   #3, d3                  ; 003228
        sub.w   d7, d3                  ; 00322A
        btst    d3, 124(a4)             ; 00322C
        beq.w   $00334E                 ; 003230
        tst.b   (a6)                    ; 003234
        beq.w   $00334E                 ; 003236
        bsr.w   $003A32                 ; 00323A pair geometry
        nop                             ; 00323E
