; waits on the animation's hold frame, then request $055A, the stored
; variant restarted, and the handler $043A3A (speed scaling) run at once
        org     $043A0C
        move.l  #$00043A12, (a4)        ; 043A0C
        tst.b   124(a4)                 ; 043A12 hold bit
        bpl.w   $043424                 ; 043A16 frame tail
        move.w  #$055A, d0              ; 043A1A
        jsr     $6AA8.w                 ; 043A1E request
        move.w  212(a4), 114(a4)        ; 043A22
        move.w  #$FFFF, 120(a4)         ; 043A28 restart the animation
        jsr     $4D50.l                 ; 043A2E animation step
        move.l  #$00043A3A, (a4)        ; 043A34
        jsr     $1A88C.l                ; 043A3A speed scaling
