; cursor step tail: the moved cursor word wraps within rows 0-4; a button on
; rows 0-3 queues request 29 with D0, D1 and A0 kept on the stack
        org     $00E9EE
        bpl.s   $00E9F4                 ; 00E9EE
        move.w  #4, (a1)                ; 00E9F0
        cmpi.w  #4, (a1)                ; 00E9F4
        bls.s   $00E9FC                 ; 00E9F8
        clr.w   (a1)                    ; 00E9FA
        move.w  (a1), d1                ; 00E9FC
        cmpi.w  #4, d1                  ; 00E9FE
        beq.w   $00EA62                 ; 00EA02
        move.w  d0, d2                  ; 00EA06
        andi.w  #$F0, d2                ; 00EA08
        beq.w   $00EA62                 ; 00EA0C
        movem.l d0-d1/a0, -(a7)         ; 00EA10
        move.w  #29, d0                 ; 00EA14
        jsr     $6AA8.w                 ; 00EA18
