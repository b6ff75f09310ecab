; text effect character loop: the cell long of the next character, the text
; word tests ($FFFF end, 13 line break, $FFFE page restart with the area clear),
; the character and the word +48 below it, and the step's end with the pause
        org     $006856
        move.w  112(a4), d1             ; 006856
        add.w   204(a4), d1             ; 00685A
        add.w   208(a4), d1             ; 00685E
        swap    d1                      ; 006862
        move.w  (a1)+, d1               ; 006864
        cmpi.w  #$FFFF, d1              ; 006866
        beq.s   $0068E8                 ; 00686A
        cmpi.w  #13, d1                 ; 00686C
        beq.w   $00687C                 ; 006870
        cmpi.w  #$FFFE, d1              ; 006874
        beq.s   $00688C                 ; 006878
        bra.s   $0068AA                 ; 00687A
        move.w  202(a4), d1             ; 00687C line break
        lsl.w   #6, d1                  ; 006880
        move.w  d1, 204(a4)             ; 006882
        addq.w  #2, 208(a4)             ; 006886
        bra.s   $006856                 ; 00688A
        move.w  202(a4), d1             ; 00688C page restart
        lsl.w   #6, d1                  ; 006890
        move.w  d1, 204(a4)             ; 006892
        move.w  206(a4), d1             ; 006896
        add.w   d1, d1                  ; 00689A
        move.w  d1, 208(a4)             ; 00689C
        move.w  d0, -(a7)               ; 0068A0
        bsr.w   $006ACE                 ; 0068A2
        move.w  (a7)+, d0               ; 0068A6
        bra.s   $006856                 ; 0068A8
        move.w  48(a4), d2              ; 0068AA character
        move.l  d1, (a0)                ; 0068AE
        addi.l  #$00010000, d1          ; 0068B0
        move.w  d2, d1                  ; 0068B6
        move.l  d1, (a0)                ; 0068B8
        addi.w  #64, 204(a4)            ; 0068BA
        dbf     d0, $006856             ; 0068C0
        move.l  a1, 194(a4)             ; 0068C4
        move.b  200(a4), 201(a4)        ; 0068C8
        cmpi.w  #$FFFE, (a1)            ; 0068CE
        beq.s   $0068DA                 ; 0068D2
        cmpi.w  #$FFFF, (a1)            ; 0068D4
        bne.s   $0068E4                 ; 0068D8
        move.b  200(a4), d0             ; 0068DA
        lsl.b   #4, d0                  ; 0068DE
        move.b  d0, 201(a4)             ; 0068E0
        moveq   #0, d0                  ; 0068E4
        rts                             ; 0068E6
        moveq   #-1, d0                 ; 0068E8
        rts                             ; 0068EA
