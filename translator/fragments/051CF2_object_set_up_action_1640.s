; Object set-up with action $1640 and 32 from the parameter block $257404,
; or $257C8C when A5+$27ED is set.
        org     $051CF2
        move.w  #$1640, d0              ; 051CF2
        moveq   #32, d1                 ; 051CF6
        lea     $257404.l, a0           ; 051CF8
        tst.b   $27ED(a5)               ; 051CFE
        beq.s   $051D0A                 ; 051D02
        lea     $257C8C.l, a0           ; 051D04
        jsr     $6BD2.w                 ; 051D0A object set-up
