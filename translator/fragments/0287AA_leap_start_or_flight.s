; on less (N and V differ) straight to the flight handler, else the attribute lookup
        org     $0287AA
        blt.w   $028808                 ; 0287AA
        jsr     $00012CB0.l             ; 0287AE
