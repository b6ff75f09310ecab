; Animation frame loader of the object at A4: held or still counting, D0 = 0;
; otherwise the next 6-byte frame entry of the script is located, script
; commands (byte 0 with bit 7 set) run through the table at $004DCC, and a
; frame entry is loaded and its frame record looked up in bank 0.
        org     $004D88
        tst.b   124(a4)                 ; 004D88 hold flag
        bmi.s   $004D9E                 ; 004D8C
        tst.b   122(a4)                 ; 004D8E frame timer
        beq.s   $004DAA                 ; 004D92
        tst.b   123(a4)                 ; 004D94 extra delay
        beq.s   $004DA2                 ; 004D98
        subq.b  #1, 123(a4)             ; 004D9A
        moveq   #0, d0                  ; 004D9E
        rts                             ; 004DA0
        subq.b  #1, 122(a4)             ; 004DA2
        moveq   #0, d0                  ; 004DA6
        rts                             ; 004DA8
        addq.w  #6, 116(a4)             ; 004DAA next entry
        move.w  116(a4), d2             ; 004DAE
        bsr.w   $004F20                 ; 004DB2 A0 := the frame entry
        clr.w   d0                      ; 004DB6
        move.b  (a0), d0                ; 004DB8
        bpl.s   $004DE4                 ; 004DBA
        neg.b   d0                      ; 004DBC command number
        subq.w  #1, d0                  ; 004DBE
        add.w   d0, d0                  ; 004DC0
        add.w   d0, d0                  ; 004DC2
        movea.l $004DCC(pc,d0.w), a2    ; 004DC4
        jsr     (a2)                    ; 004DC8
        bra.s   $004D88                 ; 004DCA
