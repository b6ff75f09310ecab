; Blend colour loop: the components of the first palette's colour stored,
; the second palette's colour split.
        org     $004A36
        move.b  d2, (a2)+               ; 004A36
        move.b  d3, (a2)+               ; 004A38
        move.b  d4, (a2)+               ; 004A3A
        movea.l $600C(a5), a6           ; 004A3C
        move.b  (a6), d4                ; 004A40
        move.w  (a6)+, d3               ; 004A42
        bsr.w   $0044EC                 ; 004A44
