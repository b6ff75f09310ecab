; animation step; handler $0288B2 waits for the hold, then back to idle
        org     $0288A6
        jsr     $00004D50.l             ; 0288A6
        move.l  #$000288B2, (a4)        ; 0288AC
        tst.b   124(a4)                 ; 0288B2
        bpl.w   $02861E                 ; 0288B6
        jmp     $0001ADE2.l             ; 0288BA
