; drawing fields from the block $21B9DA with action $0D40 and 20
        org     $00C782
        move.w  #$0D40, d0              ; 00C782
        moveq   #20, d1                 ; 00C786
        lea     $21B9DA.l, a0           ; 00C788
        jsr     $6BD2.w                 ; 00C78E
