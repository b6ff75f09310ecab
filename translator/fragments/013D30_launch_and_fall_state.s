; Launch and fall state. $013D32 and $013D36: two word branches to the wait at $013DD8 (their
; displacements and the compare's words read as code from $013D30). From $013D40, by the Z flag
; of the compare of byte +341 with 1: the wait at $013DD8, or the launch: obj_height_speed := 8.0,
; obj_gravity := 0.5, handler $013D5A (frame event bit 7 of obj_frame_flags ends the animation
; wait), then handler $013D6A and the vertical motion step.
        org     $013D30
        .word   $00A8                   ; 013D30 ori.l #$600000A4,$6000(a0) with the words behind it
        bra.w   $013DD8                 ; 013D32
        bra.w   $013DD8                 ; 013D36
        cmpi.b  #1, 341(a4)             ; 013D3A
        beq.w   $013DD8                 ; 013D40
        move.l  #$00080000, 88(a4)      ; 013D44 obj_height_speed
        move.l  #$00008000, 92(a4)      ; 013D4C obj_gravity
        move.l  #$00013D5A, (a4)        ; 013D54
        bclr    #7, 125(a4)             ; 013D5A frame event
        beq.w   $011228                 ; 013D60 animation step and hit reaction
        move.l  #$00013D6A, (a4)        ; 013D64
        jsr     $002F34.l               ; 013D6A vertical motion step
