; release of the seized record: its own handler back, its holder mark reset,
; then the holder's resume
        org     $01AF3C
        movea.l 182(a4), a0             ; 01AF3C
        clr.l   170(a0)                 ; 01AF40
        clr.b   397(a0)                 ; 01AF44
        move.b  #1, 164(a0)             ; 01AF48
        andi.b  #$FB, 226(a0)           ; 01AF4E
        move.l  (a0), d0                ; 01AF54
        move.l  174(a0), (a0)           ; 01AF56
        move.l  d0, 174(a0)             ; 01AF5A
        move.l  182(a0), 178(a0)        ; 01AF5E
        andi.b  #$BF, 224(a0)           ; 01AF64
        andi.b  #$DF, 224(a4)           ; 01AF6A
        bra.s   $01AF1C                 ; 01AF70
