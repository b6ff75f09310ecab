; shake step start: action restarted, shake handlers installed
        org     $015B68
        filler  2                       ; 015B68
        move.w  (a0), 114(a4)           ; 015B6A
        move.w  #$FFFF, 120(a4)         ; 015B6E
        jsr     $4D50.l                 ; 015B74
        move.l  #$00015B8C, 54(a4)      ; 015B7A
        move.l  #$000169A4, (a4)        ; 015B82
        bra.w   $0169A4                 ; 015B88
