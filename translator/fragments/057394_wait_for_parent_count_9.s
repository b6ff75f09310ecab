; wait until the parent's count reaches 9; in play mode bit 0 the record
; stays on $057466 (animation only) unless word +202 is 9 or 10 with byte
; +194 = 1; else the count +206 cleared and the state $0573D4 grows the
; picture again
        org     $057394
        movea.l 132(a4), a0             ; 057394 parent
        cmpi.b  #9, 209(a0)             ; 057398
        bcs.w   $056682                 ; 05739E frame tail
        btst    #0, $2842(a5)           ; 0573A2
        beq.s   $0573CA                 ; 0573A8
        move.l  #$00057466, (a4)        ; 0573AA
        cmpi.w  #9, 202(a4)             ; 0573B0
        beq.s   $0573C0                 ; 0573B6
        cmpi.w  #10, 202(a4)            ; 0573B8
        bne.s   $0573CA                 ; 0573BE
        cmpi.b  #1, 194(a4)             ; 0573C0
        bne.w   $057466                 ; 0573C6
        clr.b   206(a4)                 ; 0573CA
        move.l  #$000573D4, (a4)        ; 0573CE
        bsr.w   $05746A                 ; 0573D4 grow step
