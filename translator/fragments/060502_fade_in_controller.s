; scene controller: two child tasks; a 33-frame fade-in of three palettes;
; then, once the scene count is exactly 1, the children's variants and the
; scene change through the frame record's handler
        org     $060502
        move.w  #$C800, d0              ; 060502
        lea     $06075E(pc), a0         ; 060506
        jsr     $2BB8.w                 ; 06050A
        move.l  a1, 136(a4)             ; 06050E
        move.w  #$C800, d0              ; 060512
        lea     $06077A(pc), a0         ; 060516
        jsr     $2BB8.w                 ; 06051A
        move.l  a1, 140(a4)             ; 06051E
        move.w  #$FFE0, 210(a4)         ; 060522
        move.l  #$0006052E, (a4)        ; 060528
        move.w  210(a4), d0             ; 06052E
        move.w  d0, $592A(a5)           ; 060532
        move.w  d0, $592C(a5)           ; 060536
        move.w  d0, $592E(a5)           ; 06053A
        add.w   d0, d0                  ; 06053E
        move.w  d0, $5928(a5)           ; 060540
        moveq   #1, d3                  ; 060544
        move.w  #$0012, d0              ; 060546
        move.b  $5CE(a5), 218(a4)       ; 06054A
        clr.b   48(a4)                  ; 060550
        jsr     $413A.w                 ; 060554
        moveq   #1, d3                  ; 060558
        move.w  #$0013, d0              ; 06055A
        move.b  $5CF(a5), 218(a4)       ; 06055E
        move.b  #2, 48(a4)              ; 060564
        jsr     $413A.w                 ; 06056A
        moveq   #1, d3                  ; 06056E
        move.w  #$0014, d0              ; 060570
        move.b  $5D0(a5), 218(a4)       ; 060574
        move.b  #4, 48(a4)              ; 06057A
        jsr     $413A.w                 ; 060580
        lea     $05F75C(pc), a0         ; 060584
        jsr     $4478.w                 ; 060588
        addq.w  #1, 210(a4)             ; 06058C
        cmpi.w  #1, 210(a4)             ; 060590
        beq.s   $06059A                 ; 060596
        rts                             ; 060598
        move.l  #$000605A0, (a4)        ; 06059A
        cmpi.w  #1, $5D2(a5)            ; 0605A0
        beq.s   $0605AA                 ; 0605A6
        rts                             ; 0605A8
        movea.l 136(a4), a0             ; 0605AA
        move.w  #$011F, 114(a0)         ; 0605AE
        movea.l 140(a4), a0             ; 0605B4
        move.w  #$011E, 114(a0)         ; 0605B8
        move.l  #$0005DDD0, $500(a5)    ; 0605BE
        move.l  #$000605CE, (a4)        ; 0605C6
        rts                             ; 0605CC
