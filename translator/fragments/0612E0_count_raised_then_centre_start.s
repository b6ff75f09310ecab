; scene count raised, then the centre start of the scene object
        org     $0612E0
        addq.w  #1, $5D2(a5)            ; 0612E0
        bra.w   $05ED98                 ; 0612E4
