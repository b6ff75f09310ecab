; Moving effect: variant word +194 + $58 into obj_action_param; the speeds from the table at
; $025406 (8-byte entries for variants $5B-$5D of word +194: horizontal, then vertical speed,
; 16.16), the horizontal one negated when the parent faces left; action $1C, display key $10 and
; the parent's palette index, then the parent placement with handler $024D94.
        org     $0253D2
        move.w  194(a4), d0             ; 0253D2
        addi.w  #$58, d0                ; 0253D6
        move.w  d0, 114(a4)             ; 0253DA obj_action_param
        subi.w  #$B3, d0                ; 0253DE
        lsl.w   #3, d0                  ; 0253E2
        lea     $025406(pc), a0         ; 0253E4 speed table
        move.l  4(a0,d0.w), 84(a4)      ; 0253E8 vertical speed
        move.l  0(a0,d0.w), d0          ; 0253EE horizontal speed
        movea.l 132(a4), a3             ; 0253F2 obj_parent
        btst    #0, 49(a3)              ; 0253F6
        beq.s   $025400                 ; 0253FC
        neg.l   d0                      ; 0253FE
        move.l  d0, 80(a4)              ; 025400 obj_x_speed
        bra.s   $02541E                 ; 025404
        filler  24                      ; 025406 speed table
        move.w  #$1C, 112(a4)           ; 02541E obj_action
        move.w  #$10, 44(a4)            ; 025424 obj_display_key
        move.b  427(a3), 48(a4)         ; 02542A palette index
        bra.w   $024D4C                 ; 025430 parent placement
