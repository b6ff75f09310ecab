; words read as code: a BCD subtraction, an add to D6.b, a subtraction from
; the long on the stack, two constants, then the branch onto the illegal word
        org     $2F16A0
        sbcd    d1, d0                  ; 2F16A0
        addi.b  #3, d6                  ; 2F16A2
        subq.l  #5, (a7)+               ; 2F16A6
        movea.w #$FCFC, a6              ; 2F16A8 -772
        moveq   #28, d6                 ; 2F16AC
