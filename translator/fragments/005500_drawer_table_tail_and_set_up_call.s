; the last three longs of the drawer table at $0054E0 (read as ORI.B into
; D0 when run as code), then the tile-map address set-up call of the
; drawer that starts at $0054E8
        org     $005500
        .word   $0000                   ; 005500 table long $0000565A (ori.b #$5A, d0)
        .word   $565A                   ; 005502
        .word   $0000                   ; 005504 table long $00005734 (ori.b #$34, d0)
        .word   $5734                   ; 005506
        .word   $0000                   ; 005508 table long $000058E6 (ori.b #$E6, d0)
        .word   $58E6                   ; 00550A
        bsr.w   $00594E                 ; 00550C
