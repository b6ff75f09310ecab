; object frame tail: the call of the collision-list routine $00313A
        org     $043446
        jsr     $00313A.l               ; 043446
