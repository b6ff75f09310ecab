; the second palette's colour components stored, the colour count, then the
; next pair of the two palette lists
        org     $004ACA
        move.b  d2, (a3)+               ; 004ACA
        move.b  d3, (a3)+               ; 004ACC
        move.b  d4, (a3)+               ; 004ACE
        dbra    d6, $004AA4             ; 004AD0
        bra.s   $004A6E                 ; 004AD4
