; Fix-layer text writer for characters two cells high: header with a new
; line start and attribute, line ends, end byte and characters.
        org     $0066D0
        move.b  (a0), d0                ; 0066D0 new line start, high byte
        move.b  d0, -(a7)               ; 0066D2
        move.w  (a7)+, d0               ; 0066D4
        move.b  1(a0), d0               ; 0066D6
        move.w  d0, d2                  ; 0066DA
        addq.l  #2, a0                  ; 0066DC
        tst.b   $6054(a5)               ; 0066DE text flags
        bmi.s   attr_from_text          ; 0066E2
        move.b  $6054(a5), d1           ; 0066E4
        andi.w  #$000F, d1              ; 0066E8
        ror.w   #4, d1                  ; 0066EC palette in bits 12-15
        move.b  (a0)+, d0               ; 0066EE tile bank
        andi.w  #$000F, d0              ; 0066F0
        move.b  d0, -(a7)               ; 0066F4
        move.w  (a7)+, d0               ; 0066F6
        clr.b   d0                      ; 0066F8
        or.w    d1, d0                  ; 0066FA
        bra.s   line_start              ; 0066FC
attr_from_text:
        move.b  (a0)+, d0               ; 0066FE attribute high byte
        move.b  d0, -(a7)               ; 006700
        move.w  (a7)+, d0               ; 006702
        clr.b   d0                      ; 006704
line_start:
        move.w  d2, $6050(a5)           ; 006706
        move.w  d0, $6052(a5)           ; 00670A
next_byte:
        moveq   #0, d1                  ; 00670E
        move.b  (a0)+, d1               ; 006710
        cmpi.b  #$0D, d1                ; 006712
        bne.s   not_line_end            ; 006716
        cmpi.b  #$0A, (a0)              ; 006718
        bne.s   not_line_end            ; 00671C
        tst.b   (a0)+                   ; 00671E skip the line feed
        move.w  $6050(a5), d2           ; 006720
        addq.w  #2, d2                  ; 006724 two cells down
        move.w  $6052(a5), d0           ; 006726
        bra.s   line_start              ; 00672A
not_line_end:
        cmpi.b  #$FE, d1                ; 00672C
        beq.s   $0066D0                 ; 006730
        cmpi.b  #$FF, d1                ; 006732
        beq.s   text_end                ; 006736
        or.w    d0, d1                  ; 006738 tile word
        swap    d2                      ; 00673A
        move.w  d1, d2                  ; 00673C
        move.l  d2, $3C0000.l           ; 00673E upper half
        addi.l  #$00010000, d2          ; 006744 cell below
        addi.w  #$0100, d2              ; 00674A lower half tile
        move.l  d2, $3C0000.l           ; 00674E
        swap    d2                      ; 006754
        addi.w  #$1F, d2                ; 006756 next column
        bra.s   next_byte               ; 00675A
text_end:
        addq.w  #2, $6050(a5)           ; 00675C
        rts                             ; 006760
