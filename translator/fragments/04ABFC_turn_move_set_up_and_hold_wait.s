; move start with two ways on bit 5 of +224: the facing update, attributes
; 10/46, variant 175 restarted and the turn on the frame mark with the hold
; wait; or the per-action record at $24017A, facing away and the hit checks
; (the first five words are data that runs as four bit changes)
        org     $04ABFC
        .word   $015D                   ; 04ABFC bchg d0, (a5)+
        .word   $0154                   ; 04ABFE bchg d0, (a4)
        .word   $015D                   ; 04AC00 bchg d0, (a5)+
        .word   $0169, $0043            ; 04AC02 bchg d0, 67(a1)
        bclr    #5, 224(a4)             ; 04AC06
        beq.w   $04AC86                 ; 04AC0C
        jsr     $1A7BC.l                ; 04AC10
        jsr     $11644.l                ; 04AC16 facing update
        move.b  #10, 264(a4)            ; 04AC1C
        move.b  #46, 239(a4)            ; 04AC22
        move.w  #175, 210(a4)           ; 04AC28
        andi.b  #$7F, 209(a4)           ; 04AC2E
        move.b  #$FF, 164(a4)           ; 04AC34
        move.w  210(a4), 114(a4)        ; 04AC3A
        move.w  #$FFFF, 120(a4)         ; 04AC40 restart the animation
        jsr     $4D50.l                 ; 04AC46 animation step
        move.l  #$0004AC52, (a4)        ; 04AC4C
        tst.b   125(a4)                 ; 04AC52 frame mark
        bpl.w   $04AC66                 ; 04AC56
        eori.b  #1, 49(a4)              ; 04AC5A turn
        move.l  #$0004AC66, (a4)        ; 04AC60
        tst.b   209(a4)                 ; 04AC66 hit bit
        bpl.s   $04AC72                 ; 04AC6A
        jmp     $1AE96.l                ; 04AC6C knock-back start
        tst.b   124(a4)                 ; 04AC72 hold bit
        bpl.w   $049972                 ; 04AC76 frame tail
        move.b  #1, 164(a4)             ; 04AC7A
        jmp     $1AE0C.l                ; 04AC80 state-flag reset tail
        jsr     $1A960.l                ; 04AC86
        lea     $24017A.l, a0           ; 04AC8C per-action records
        move.w  #20, d0                 ; 04AC92 record size
        jsr     $1A980.l                ; 04AC96 record select
        jsr     $1166A.l                ; 04AC9C face away from the other
        move.w  #$FFFF, 210(a4)         ; 04ACA2
        move.l  #$0004ACAE, (a4)        ; 04ACA8
        jsr     $1A99C.l                ; 04ACAE opponent frame test
