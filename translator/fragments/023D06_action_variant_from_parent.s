; action variant from the parent: obj_action_param := the parent's obj_action
; + $8E, or + $AB when byte +206 is set; then the animation step and the
; display request at $023686.
        org     $023D06
        move.w  #$008E, d1             ; 023D06
        tst.b   206(a4)                ; 023D0A
        beq.s   $023D14                ; 023D0E
        move.w  #$00AB, d1             ; 023D10
        movea.l 132(a4), a0            ; 023D14
        move.w  112(a0), d0            ; 023D18
        add.w   d1, d0                 ; 023D1C
        move.w  d0, 114(a4)            ; 023D1E
        bra.w   $023686                ; 023D22
