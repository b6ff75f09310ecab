; The chosen entry's three member bytes into the selection record, the
; member set-up by play mode, then the selection kept in the global bytes,
; the next state $01C4F0 and, from selection 9 on, the slot bytes 0, 1, 2.
        org     $01C3F0
        movem.l (a7)+, a0               ; 01C3F0
        movea.l 194(a4), a1             ; 01C3F4 obj_script_ptr
        movea.l 198(a4), a0             ; 01C3F8 selection record
        moveq   #0, d0                  ; 01C3FC
        move.b  1(a0), d0               ; 01C3FE
        add.w   d0, d0                  ; 01C402
        move.w  0(a1,d0.w), d0          ; 01C404
        lea     0(a1,d0.w), a1          ; 01C408
        move.b  (a1)+, 3(a0)            ; 01C40C
        move.b  (a1)+, 4(a0)            ; 01C410
        move.b  (a1)+, 5(a0)            ; 01C414
        clr.b   6(a0)                   ; 01C418
        clr.b   7(a0)                   ; 01C41C
        clr.b   8(a0)                   ; 01C420
        moveq   #-1, d7                 ; 01C424
        tst.b   $2842(a5)               ; 01C426 play_mode
        beq.s   $01C434                 ; 01C42A
        bsr.w   $01CC0C                 ; 01C42C
        bra.w   $01C438                 ; 01C430
        bsr.w   $01CC1A                 ; 01C434
        move.b  #3, 2(a0)               ; 01C438
        subq.b  #1, $D6(a3)             ; 01C43E parent's count
        move.b  368(a4), d0             ; 01C442 obj_side
        addq.b  #2, d0                  ; 01C446
        bset    d0, $670F(a5)           ; 01C448
        move.b  1(a0), $27E9(a5)        ; 01C44C
        move.b  1(a0), $27E8(a5)        ; 01C452 setting_index
        move.b  3(a0), $27EA(a5)        ; 01C458
        move.b  4(a0), $27EB(a5)        ; 01C45E
        move.b  5(a0), $27EC(a5)        ; 01C464
        bset    #7, $670E(a5)           ; 01C46A
        move.l  #$0001C4F0, (a4)        ; 01C470 next state
        cmpi.b  #9, 1(a0)               ; 01C476
        bcs.s   $01C48E                 ; 01C47C
        clr.b   9(a0)                   ; 01C47E
        move.b  #1, 10(a0)              ; 01C482
        move.b  #2, 11(a0)              ; 01C488
        bra.s   $01C4B6                 ; 01C48E
