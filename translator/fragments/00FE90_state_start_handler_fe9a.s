; state start: per-frame handler $00FE9A, animate
        org     $00FE90
        move.l  #$0000FE9A, (a4)        ; 00FE90
        bra.w   $00EB0A                 ; 00FE96
