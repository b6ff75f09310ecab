; Two-palette split: the first palette's components stored at (A2)+, the
; second palette's next colour split.
        org     $004AB4
        move.b  d2, (a2)+               ; 004AB4
        move.b  d3, (a2)+               ; 004AB6
        move.b  d4, (a2)+               ; 004AB8
        movea.l $600C(a5), a6           ; 004ABA
        move.b  (a6), d4                ; 004ABE
        move.w  (a6)+, d3               ; 004AC0
        move.l  a6, $600C(a5)           ; 004AC2
        bsr.w   $0044EC                 ; 004AC6
