; the finished setting's progress record (done bit, three bits from the two
; level offset table $073CBC), then the scene chosen by the progress code, or
; the reset of the chosen side with the task system
        org     $02297C
        cmpi.b  #3, $678D(a5)           ; 02297C
        bne.s   $022986                 ; 022982
        rts                             ; 022984
        moveq   #0, d0                  ; 022986
        move.b  $27E8(a5), d0           ; 022988 setting index
        cmpi.b  #5, $2842(a5)           ; 02298C
        beq.s   $0229A4                 ; 022992
        cmpi.b  #10, d0                 ; 022994
        bne.s   $0229A4                 ; 022998
        move.l  #$0005DCF6, $500(a5)    ; 02299A
        rts                             ; 0229A2
        move.l  $2794(a5), d1           ; 0229A4
        bset    d0, d1                  ; 0229A8
        move.l  d1, $2794(a5)           ; 0229AA
        lea     $00073CBC.l, a0         ; 0229AE
        moveq   #0, d1                  ; 0229B4
        move.b  $6750(a5), d1           ; 0229B6
        add.w   d1, d1                  ; 0229BA
        move.w  0(a0,d1.w), d1          ; 0229BC
        adda.w  d1, a0                  ; 0229C0
        move.w  d0, d1                  ; 0229C2
        add.w   d1, d1                  ; 0229C4
        move.w  0(a0,d1.w), d1          ; 0229C6
        adda.w  d1, a0                  ; 0229CA
        move.l  $6710(a5), d1           ; 0229CC
        move.b  (a0)+, d2               ; 0229D0
        bset    d2, d1                  ; 0229D2
        move.b  (a0)+, d2               ; 0229D4
        bset    d2, d1                  ; 0229D6
        move.b  (a0)+, d2               ; 0229D8
        bset    d2, d1                  ; 0229DA
        move.l  d1, $6710(a5)           ; 0229DC
        andi.b  #$3F, $670E(a5)         ; 0229E0
        cmpi.b  #5, $2842(a5)           ; 0229E6
        beq.s   $022A14                 ; 0229EC
        bsr.w   $022A4E                 ; 0229EE
        nop                             ; 0229F2
        cmpi.w  #9, d0                  ; 0229F4
        bne.s   $022A04                 ; 0229F8
        move.l  #$0005BA06, $500(a5)    ; 0229FA
        rts                             ; 022A02
        cmpi.w  #10, d0                 ; 022A04
        bne.s   $022A14                 ; 022A08
        move.l  #$0005BAD2, $500(a5)    ; 022A0A
        rts                             ; 022A12
        lea     $100(a5), a4            ; 022A14
        btst    #0, $678D(a5)           ; 022A18
        bne.s   $022A24                 ; 022A1E
        lea     $300(a5), a4            ; 022A20
        moveq   #0, d0                  ; 022A24
        move.b  368(a4), d0             ; 022A26
        andi.b  #1, d0                  ; 022A2A

