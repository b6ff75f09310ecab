; wait until the parent's count byte reaches 6; then the variant: from the
; first selection byte (A5+$27EA) when bit 0 of the play mode is clear or
; word +202 is 9 or 10 with byte +194 = 1, from the selection byte indexed
; by byte +194 when word +202 is neither, none otherwise; then the parent
; counted (by 3 with bit 0 clear) and the state $057394
        org     $05731C
        movea.l 132(a4), a0             ; 05731C parent
        cmpi.b  #6, 209(a0)             ; 057320
        bcs.w   $056682                 ; 057326 frame tail
        btst    #0, $2842(a5)           ; 05732A
        beq.s   $05734A                 ; 057330
        cmpi.w  #9, 202(a4)             ; 057332
        beq.s   $057342                 ; 057338
        cmpi.w  #10, 202(a4)            ; 05733A
        bne.s   $05735E                 ; 057340
        cmpi.b  #1, 194(a4)             ; 057342
        bne.s   $05737A                 ; 057348
        moveq   #0, d0                  ; 05734A
        move.b  $27EA(a5), d0           ; 05734C
        addi.w  #9, d0                  ; 057350
        move.w  d0, 114(a4)             ; 057354
        move.w  d0, 204(a4)             ; 057358
        bra.s   $05737A                 ; 05735C
        lea     $27EA(a5), a1           ; 05735E
        moveq   #0, d0                  ; 057362
        moveq   #0, d1                  ; 057364
        move.b  194(a4), d1             ; 057366
        move.b  (a1,d1.w), d0           ; 05736A
        addi.w  #9, d0                  ; 05736E
        move.w  d0, 114(a4)             ; 057372
        move.w  d0, 204(a4)             ; 057376
        movea.l 132(a4), a0             ; 05737A
        addq.b  #1, 209(a0)             ; 05737E
        btst    #0, $2842(a5)           ; 057382
        bne.s   $05738E                 ; 057388
        addq.b  #2, 209(a0)             ; 05738A
        move.l  #$00057394, (a4)        ; 05738E
