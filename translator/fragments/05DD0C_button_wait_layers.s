; mode bit 1, requests $10 and $45, layer 1 only, video mode 14
        org     $05DD0C
        ori.b   #2, $2785(a5)           ; 05DD0C
        move.w  #$0010, d0              ; 05DD12
        jsr     $6AA8.w                 ; 05DD16
        movem.l d0-d1/a0, -(a7)         ; 05DD1A
        move.w  #$0045, d0              ; 05DD1E
        jsr     $6A7E.w                 ; 05DD22
        movem.l (a7)+, d0-d1/a0         ; 05DD26
        move.w  #$2580, $306A(a5)       ; 05DD2A
        move.w  #$3480, $306C(a5)       ; 05DD30
        move.w  #60, $306E(a5)          ; 05DD36
        move.b  #1, $2786(a5)           ; 05DD3C
        move.w  #$FF00, $309E(a5)       ; 05DD42
        move.w  #$FF00, $30A6(a5)       ; 05DD48
        clr.l   $307E(a5)               ; 05DD4E
        clr.l   $308E(a5)               ; 05DD52
        moveq   #14, d0                 ; 05DD56
        jsr     $3C6E.w                 ; 05DD58 video mode
