; stopping flyer: accelerate right with vertical motion, stop at x 561 and count 240 frames
        org     $0535EC
        move.l  194(a4), d0             ; 0535EC
        add.l   80(a4), d0              ; 0535F0
        add.l   d0, 24(a4)              ; 0535F4
        move.l  d0, 80(a4)              ; 0535F8
        jsr     $2F34.w                 ; 0535FC
        cmpi.w  #561, 24(a4)            ; 053600
        bls.w   $052AB0                 ; 053606
        move.w  #561, 24(a4)            ; 05360A
        move.w  #59, 32(a4)             ; 053610
        move.w  #240, 210(a4)           ; 053616
        move.w  #160, 114(a4)           ; 05361C
        move.l  #$00053628, (a4)        ; 053622
        subq.w  #1, 210(a4)             ; 053628
        bpl.w   $052AB0                 ; 05362C
        move.w  #159, 114(a4)           ; 053630
        move.l  #$0005363C, (a4)        ; 053636
