; entry into the collision-list append
        org     $003144
        filler  2                      ; 003144 the code starts at 003146
        negx.b  (a2)+                  ; 003146
        move.w  a4, (a0,d0.w)          ; 003148
        addq.w  #2, $401A(a5)          ; 00314C
        rts                            ; 003150
