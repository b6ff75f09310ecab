; The game's main loop: frame wait and controls, pause control, the slowed
; and doubled game steps, the frame runner, the display pass with bank 0,
; the credit display, the debug monitor and the header requests.
        org     $008FB4
        move.b  #0, $2783(a5)           ; 008FB4 frame_flag
        andi.b  #$7F, $2786(a5)         ; 008FBA layer_update_bits
        tst.b   $2783(a5)               ; 008FC0 wait for the vertical blank
        beq.s   $008FC0                 ; 008FC4
        ori.b   #$80, $2786(a5)         ; 008FC6
        jsr     $009298(pc)             ; 008FCC controls
        bsr.w   $0094AE                 ; 008FD0 pause control
        btst    #6, $2784(a5)           ; 008FD4 one step asked
        bne.s   $008FE2                 ; 008FDA
        tst.b   $2784(a5)               ; 008FDC
        bmi.s   $008FB4                 ; 008FE0 paused
        tst.w   $278C(a5)               ; 008FE2 extra_wait_count
        beq.w   $00903E                 ; 008FE6
        bmi.w   $008FF2                 ; 008FEA kept for ever
        subq.w  #1, $278C(a5)           ; 008FEE
        move.b  #0, $2783(a5)           ; 008FF2 second wait
        tst.b   $2783(a5)               ; 008FF8
        beq.s   $008FF8                 ; 008FFC
        bsr.w   $009298                 ; 008FFE
        bsr.w   $0094AE                 ; 009002
        btst    #6, $2784(a5)           ; 009006
        bne.s   $009014                 ; 00900C
        tst.b   $2784(a5)               ; 00900E
        bmi.s   $008FF2                 ; 009012
        btst    #6, $2785(a5)           ; 009014 third wait asked
        beq.s   $00903E                 ; 00901A
        move.b  #0, $2783(a5)           ; 00901C third wait
        tst.b   $2783(a5)               ; 009022
        beq.s   $009022                 ; 009026
        bsr.w   $009298                 ; 009028
        bsr.w   $0094AE                 ; 00902C
        btst    #6, $2784(a5)           ; 009030
        bne.s   $00903E                 ; 009036
        tst.b   $2784(a5)               ; 009038
        bmi.s   $00901C                 ; 00903C
        tst.b   -$8000(a5)              ; 00903E debug_flags
        bpl.s   $00904C                 ; 009042
        move.b  #1, $3A0011.l           ; 009044
        bsr.w   $009DFE                 ; 00904C debug object spawner
        bsr.w   $00954A                 ; 009050
        bsr.w   $009566                 ; 009054
        bsr.w   $0090F6                 ; 009058 frame runner
        btst    #4, $2785(a5)           ; 00905C extra game step enabled
        beq.s   $009096                 ; 009062
        move.b  $6217(a5), d0           ; 009064 extra_step_mask
        and.b   -$7F69(a5), d0          ; 009068 low byte of frame_count
        bne.s   $009096                 ; 00906C
        clr.b   $5A41(a5)               ; 00906E
        clr.b   $5A59(a5)               ; 009072
        clr.b   $38B0(a5)               ; 009076
        clr.b   $38B1(a5)               ; 00907A
        move.l  #$0010B8BA, $38B2(a5)   ; 00907E sprite_pos_ptr
        move.l  #$0010BCFA, $38B6(a5)   ; 009086 vram_update_ptr
        jsr     $505E.w                 ; 00908E display lists reset
        bsr.w   $0090F6                 ; 009092 frame runner again
        jsr     $00166A.l               ; 009096
        bsr.w   $00261E                 ; 00909C per-side input handlers
        moveq   #0, d0                  ; 0090A0
        bsr.w   $002AF4                 ; 0090A2 bank 0
        bsr.w   $005090                 ; 0090A6 display pass
        moveq   #1, d0                  ; 0090AA
        bsr.w   $002AF4                 ; 0090AC bank 1
        btst    #3, $2785(a5)           ; 0090B0 credit display skipped
        bne.s   $0090C4                 ; 0090B6
        jsr     $008846.l               ; 0090B8 credit display
        jsr     $002448.l               ; 0090BE
        move.b  #1, $3A0001.l           ; 0090C4
        jsr     $007938.l               ; 0090CC debug monitor step
        jsr     $007B6C.l               ; 0090D2
        tst.w   -$7F66(a5)              ; 0090D8 header_request_count
        beq.s   $0090F2                 ; 0090DC
        movem.l d0-d1/a0, -(a7)         ; 0090DE
        move.w  #10, d0                 ; 0090E2
        jsr     $6AA8.w                 ; 0090E6 request 10
        movem.l (a7)+, d0-d1/a0         ; 0090EA
        subq.w  #1, -$7F66(a5)          ; 0090EE
        bra.w   $008FB4                 ; 0090F2
