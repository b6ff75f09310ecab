; computer side: the other side's move code picks one of four reaction tables;
; any other code runs the decision step at $025E0C: a reaction left behind resets
; the decision fields; a running sequence steps to its next command through the
; table at $026E60, else a random pick or the behaviour choice
        org     $025DE0
        beq.w   $025F36                 ; 025DE0
        cmpi.w  #$00AF, d0              ; 025DE4
        beq.w   $025F36                 ; 025DE8
        cmpi.w  #$00BE, d0              ; 025DEC
        beq.w   $025F46                 ; 025DF0
        cmpi.w  #$00ED, d0              ; 025DF4
        beq.w   $025F46                 ; 025DF8
        cmpi.w  #$00CF, d0              ; 025DFC
        beq.w   $025F56                 ; 025E00
        cmpi.w  #$00EB, d0              ; 025E04
        beq.w   $025F66                 ; 025E08
        movea.l 182(a4), a3             ; 025E0C
        bclr    #6, 372(a4)             ; 025E10
        beq.s   $025E30                 ; 025E16
        clr.w   356(a4)                 ; 025E18
        clr.b   366(a4)                 ; 025E1C
        clr.b   371(a4)                 ; 025E20
        clr.b   $5AED(a5)               ; 025E24
        clr.b   372(a4)                 ; 025E28
        clr.w   360(a4)                 ; 025E2C
        tst.b   366(a4)                 ; 025E30
        beq.s   $025E38                 ; 025E34
        bpl.s   $025E80                 ; 025E36
        btst    #1, 224(a4)             ; 025E38
        bne.s   $025E58                 ; 025E3E
        tst.b   372(a4)                 ; 025E40
        bmi.s   $025E58                 ; 025E44
        jsr     $2B2C.w                 ; 025E46
        filler  14                      ; 025E4A
        move.b  $5AEC(a5), $5AED(a5)    ; 025E58
        move.l  a6, -(a7)               ; 025E5E
        bsr.w   $026812                 ; 025E60
        filler  28                      ; 025E64
        move.l  362(a4), d0             ; 025E80
        moveq   #4, d1                  ; 025E84
        sub.b   366(a4), d1             ; 025E86
        add.l   d1, d0                  ; 025E8A
        move.l  d0, d1                  ; 025E8C
        bclr    #0, d0                  ; 025E8E
        exg     d0, a0                  ; 025E92
        move.l  (a0), $6814(a5)         ; 025E94
        andi.l  #1, d1                  ; 025E98
        lea     $6814(a5), a0           ; 025E9E
        adda.w  d1, a0                  ; 025EA2
        moveq   #0, d0                  ; 025EA4
        move.w  356(a4), d0             ; 025EA6
        lsr.w   #1, d0                  ; 025EAA
        move.b  d0, $6824(a5)           ; 025EAC
        move.b  (a0), d0                ; 025EB0
        add.w   d0, d0                  ; 025EB2
        move.w  d0, 356(a4)             ; 025EB4
        clr.b   371(a4)                 ; 025EB8
        clr.b   (a6)                    ; 025EBC
        lea     $026E60(pc), a0         ; 025EBE
        adda.w  0(a0,d0.w), a0          ; 025EC2
        jsr     (a0)                    ; 025EC6
