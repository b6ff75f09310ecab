; A row of child records (handler $020E7C, priority $D000), each with its
; action from the word table at A3 and its number in byte +206; then the
; next step $020C58.
        org     $020C0C
        movem.l d0-d1/d7, -(a7)         ; 020C0C
        lea     $020E7C.l, a0           ; 020C10
        move.w  #$D000, d0              ; 020C16
        jsr     $2BB8.w                 ; 020C1A new task
        bsr.w   $02138C                 ; 020C1E child set-up
        movem.l (a7)+, d0-d1/d7         ; 020C22
        ori.b   #$10, 59(a1)            ; 020C26 layer flag bit 4
        move.w  #108, 38(a1)            ; 020C2C
        move.w  0(a3,d0.w), 114(a1)     ; 020C32
        move.b  d1, 206(a1)             ; 020C38
        addq.w  #2, d0                  ; 020C3C
        addq.w  #1, d1                  ; 020C3E
        dbra    d7, $020C0C             ; 020C40
        clr.b   58(a4)                  ; 020C44
        move.l  #$00020C58, (a4)        ; 020C48
        rts                             ; 020C4E
