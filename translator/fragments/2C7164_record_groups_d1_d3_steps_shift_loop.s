; the records of $2C2F78-$2C2FD6 again, $41EC higher: the same groups, the odd branches to
; $2C7131, $2C7141, $2C7151 and $2C7177, the loop back to $2C7164 and the loop at $2C719E
        org     $2C7164
        exg     d0, d0                 ; 2C7164 6 cycles, nothing changes
        move.b  d1, d4                 ; 2C7166
        ori.b   #$B4, d2               ; 2C7168
        subq.b  #2, d1                 ; 2C716C
        exg     d0, d0                 ; 2C716E
        exg     d0, d0                 ; 2C7170
        exg     d0, d0                 ; 2C7172
        exg     d0, d0                 ; 2C7174
        bge.s   $2C7131                ; 2C7176
        cmpi.b  #2, d1                 ; 2C7178
        subq.b  #4, d4                 ; 2C717C
        move.b  d1, d4                 ; 2C717E
        subq.b  #2, d1                 ; 2C7180
        bge.s   $2C7141                ; 2C7182
        cmpi.b  #2, d3                 ; 2C7184
        subq.b  #4, d4                 ; 2C7188
        move.b  d1, d4                 ; 2C718A
        subq.b  #2, d3                 ; 2C718C
        bge.s   $2C7151                ; 2C718E
        tst.l   d0                     ; 2C7190
        and.w   -(a0), d0              ; 2C7192
        move.b  d1, d4                 ; 2C7194
        subq.b  #2, d3                 ; 2C7196
        bge.s   $2C7164                ; 2C7198
        cmpi.b  #2, d3                 ; 2C719A
loop_d3_b:
        asr.l   #8, d0                 ; 2C719E
        move.b  d1, d4                 ; 2C71A0
        subq.b  #2, d3                 ; 2C71A2
        bge.s   $2C7177                ; 2C71A4
        asr.l   #8, d0                 ; 2C71A6
        move.b  d1, d4                 ; 2C71A8
        ori.b   #$D4, d2               ; 2C71AA
        roxr.l  d0, d0                 ; 2C71AE
        ori.b   #$D4, d2               ; 2C71B0
        cmpi.b  #2, d3                 ; 2C71B4
        subq.b  #4, d4                 ; 2C71B8
        move.b  d1, d4                 ; 2C71BA
        andi.b  #2, d4                 ; 2C71BC
        bge.s   loop_d3_b              ; 2C71C0
