; join-in texts: the system call's answer or the two count bytes become the side flags
; D0/D1 (0 or 1) and their sum in D2; bit 0 of A5+$27EE skips the first side's text
        org     $0016D2
        bsr.w   $001A84                 ; 0016D2 its offset word reads as BCLR D1,0(A0,D3.w) from $0016D4
        move.w  d0, d2                  ; 0016D6
        move.w  d0, d3                  ; 0016D8
        cmpi.b  #1, $621A(a5)           ; 0016DA its immediate reads as ORI.B #$1A,D1 from $0016DC
        bne.s   $0016EC                 ; 0016E0
        move.w  d0, -(a7)               ; 0016E2
        bsr.w   $001AA4                 ; 0016E4
        move.w  (a7)+, d2               ; 0016E8
        move.w  d0, d3                  ; 0016EA
        moveq   #0, d0                  ; 0016EC
        moveq   #0, d1                  ; 0016EE
        tst.b   d2                      ; 0016F0
        beq.s   $0016F6                 ; 0016F2
        moveq   #1, d0                  ; 0016F4
        tst.b   d3                      ; 0016F6
        beq.s   $0016FC                 ; 0016F8
        moveq   #1, d1                  ; 0016FA
        move.w  d0, d2                  ; 0016FC
        add.w   d1, d2                  ; 0016FE
        moveq   #0, d4                  ; 001700
        btst    #0, $27EE(a5)           ; 001702
        bne.w   $001762                 ; 001708
