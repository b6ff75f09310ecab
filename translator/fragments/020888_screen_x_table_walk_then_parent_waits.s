; screen x from the word table at $0208E4 one entry a frame; at its end the x from word +194,
; then a wait for the parent's step 4 and the parent's attribute copied until it is $FF
        org     $020888
        lea     $0208E4(pc), a0         ; 020888
        nop                             ; 02088C
        moveq   #0, d0                  ; 02088E
        move.b  206(a4), d0             ; 020890
        add.w   d0, d0                  ; 020894
        move.w  0(a0,d0.w), d0          ; 020896
        addq.b  #1, 206(a4)             ; 02089A
        tst.w   d0                      ; 02089E
        bmi.s   $0208AA                 ; 0208A0
        move.w  d0, 36(a4)              ; 0208A2
        bra.w   $021500                 ; 0208A6
        move.w  194(a4), 36(a4)         ; 0208AA
        move.l  #$000208B6, (a4)        ; 0208B0
        movea.l 132(a4), a0             ; 0208B6
        cmpi.b  #4, 209(a0)             ; 0208BA
        bne.w   $021500                 ; 0208C0
        move.l  #$000208CA, (a4)        ; 0208C4
        movea.l 132(a4), a0             ; 0208CA
        move.b  58(a0), d0              ; 0208CE
        cmpi.b  #$FF, d0                ; 0208D2
        beq.s   $0208E0                 ; 0208D6
        move.b  d0, 58(a4)              ; 0208D8
        bra.w   $021500                 ; 0208DC
        jmp     $2C2C.w                 ; 0208E0
