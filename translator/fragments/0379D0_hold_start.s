; hold start: record of the table $22F8DA by action, new holder frame forced,
; handler $0379EC
        org     $0379D0
        lea     $22F8DA.l, a0           ; 0379D0 hold table
        move.w  #$0014, d0              ; 0379D6 record size
        jsr     $1A980.l                ; 0379DA
        move.w  #$FFFF, 210(a4)         ; 0379E0
        move.l  #$000379EC, (a4)        ; 0379E6
