; entered on the last word of the child set-up before it; the task that
; reports to its parent: waits for its byte +206 to be 3, counts 30 calls
; and adds one to the parent's byte +209, unless the side flags end it
        org     $02246A
        move.w  #30, 212(a1)            ; 02246A from $02246C: ORI.B #$D4,(A6)+
        btst    #2, $283C(a5)           ; 022470
        bne.w   $0224A8                 ; 022476
        lea     $02261E.l, a0           ; 02247A
        move.w  #$3500, d0              ; 022480
        jsr     $002BB8.l               ; 022484 task allocator
        move.l  #$00108500, 132(a1)     ; 02248A parent: the frame record
        move.w  #10, 210(a1)            ; 022492
        move.l  #$57494E20, 16(a1)      ; 022498 "WIN "
        move.l  #$414E4120, 20(a1)      ; 0224A0 "ANA "
        move.l  #$000224AE, (a4)        ; 0224A8
        cmpi.b  #3, 206(a4)             ; 0224AE
        beq.s   $0224B8                 ; 0224B4
        rts                             ; 0224B6
        tst.b   208(a4)                 ; 0224B8
        bne.s   $022500                 ; 0224BC
        move.w  #30, 210(a4)            ; 0224BE
        move.l  #$000224CA, (a4)        ; 0224C4
        btst    #6, $283B(a5)           ; 0224CA
        bne.w   $02252A                 ; 0224D0
        btst    #2, $283C(a5)           ; 0224D4
        bne.w   $022512                 ; 0224DA
        tst.b   208(a4)                 ; 0224DE
        bne.s   $022500                 ; 0224E2
        subq.w  #1, 210(a4)             ; 0224E4
        bmi.s   $0224EC                 ; 0224E8
        rts                             ; 0224EA
        move.l  #$000224F2, (a4)        ; 0224EC
        tst.b   208(a4)                 ; 0224F2
        bne.s   $022500                 ; 0224F6
        move.l  #$0002251A, (a4)        ; 0224F8
        bra.s   $02251A                 ; 0224FE
        btst    #2, $283C(a5)           ; 022500
        bne.w   $022512                 ; 022506
        move.l  #$0002251A, (a4)        ; 02250A
        rts                             ; 022510
        move.l  #$0002252A, (a4)        ; 022512
        rts                             ; 022518
        btst    #2, $283C(a5)           ; 02251A
        bne.s   $022512                 ; 022520
        movea.l 132(a4), a0             ; 022522
        addq.b  #1, 209(a0)             ; 022526
        jmp     $2C2C.w                 ; 02252A task free
