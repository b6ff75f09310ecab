; Object start: set-up from the block $26C9FC (action $0040, 24), then the
; second set-up step.
        org     $0528F2
        move.w  #$0040, d0              ; 0528F2
        moveq   #24, d1                 ; 0528F6
        lea     $26C9FC.l, a0           ; 0528F8
        jsr     $6BD2.w                 ; 0528FE
        jsr     $6CBE.w                 ; 052902
