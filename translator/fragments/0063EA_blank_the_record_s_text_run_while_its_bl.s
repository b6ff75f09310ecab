; blank the record's text run while its blink bit is set
        org     $0063E8
        filler  2                       ; 0063E8
        btst    #0, $D3(a4)             ; 0063EA
        beq.w   $00640E                 ; 0063F0
        moveq   #0, d0                  ; 0063F4
        moveq   #0, d1                  ; 0063F6
        moveq   #0, d2                  ; 0063F8
        move.b  212(a4), d0             ; 0063FA
        move.b  213(a4), d1             ; 0063FE
        move.b  $D6(a4), d2             ; 006402
        move.w  #0, d3                  ; 006406
        bsr.w   $00632C                 ; 00640A
        rts                             ; 00640E
