; Reads the card header at A6 into the card variables, or sets the error
; result $81 (signature) or $85 (redirection or code byte).
        org     $C149A4
        filler  2                       ; C149A4 the fragment starts at C149A6
        movea.l a6, a0                  ; C149A6
        moveq   #0, d6                  ; C149A8
        lea     $C144F0(pc), a1         ; C149AA redirection words
        moveq   #3, d7                  ; C149AE
redirect:
        cmpm.w  (a1)+, (a0)+            ; C149B0
        bne.s   signature               ; C149B2
        dbra    d7, redirect            ; C149B4
        tst.w   (a0)+                   ; C149B8
        bne.s   move_header             ; C149BA
        move.b  #$85, $AC6(a5)          ; C149BC
        rts                             ; C149C2
        move.b  #$81, $AC6(a5)          ; C149C4
        rts                             ; C149CA
move_header:
        adda.l  (a0), a6                ; C149CC
signature:
        move.b  d0, $300001.l           ; C149CE watchdog kick
        lea     64(a6), a0              ; C149D4
        lea     $C144E8(pc), a1         ; C149D8
        moveq   #7, d7                  ; C149DC
sig_loop:
        move.w  (a0), d0                ; C149DE
        addq.l  #4, a0                  ; C149E0
        cmp.b   (a1)+, d0               ; C149E2
        bne.s   $C149C4                 ; C149E4
        dbra    d7, sig_loop            ; C149E6
        move.w  16(a6), d0              ; C149EA
        move.b  d0, $9F4(a5)            ; C149EE code byte
        cmpi.b  #16, d0                 ; C149F2
        bcc.w   $C149BC                 ; C149F6
        move.w  12(a6), d0              ; C149FA layout
        tst.b   d0                      ; C149FE
        beq.w   layout0                 ; C14A00
        move.w  20(a6), d6              ; C14A04
        move.w  d6, $A16(a5)            ; C14A08
        move.w  #128, $A14(a5)          ; C14A0C
        bra.w   $C14D30                 ; C14A12
layout0:
        move.w  20(a6), d6              ; C14A16
        lsl.w   #8, d6                  ; C14A1A
        move.w  22(a6), d5              ; C14A1C
        move.b  d5, d6                  ; C14A20
        move.w  d6, $A16(a5)            ; C14A22
        move.w  18(a6), d0              ; C14A26
        andi.w  #$FF, d0                ; C14A2A
        move.w  d0, $A14(a5)            ; C14A2E
        beq.w   $C14D30                 ; C14A32
        bra.w   $C14DE8                 ; C14A36
