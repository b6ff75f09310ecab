; data read as code: text records ($3030, $2020) at $2E420E-$2E4344 decode as byte and word moves
; through A0, A2, A4-A7 with the registers stepped, reads of the byte at $000004 and of the input
; port at $301D7A, a branch over the record at $2E426C (whose own decoding loops back to the
; word load at $2E4262), and the illegal words at $2E425E and $2E4266 inside longer
; instructions; the run ends on the illegal word at $2E4344
        org     $2E420E
        move.b  (a0)+, -(a6)           ; 2E420E
        move.b  $0004.w, (a5)          ; 2E4210
        move.b  (a2)+, -(a5)           ; 2E4214
        move.w  (a7), d0               ; 2E4216
        move.b  d1, -(a7)              ; 2E4218
        move.b  $301D7A.l, -(a6)       ; 2E421A
        move.b  $3030(a5), -(a7)       ; 2E4220
        move.b  $2020(a2), -(a6)       ; 2E4224
        move.b  $3030(a4), (a5)+       ; 2E4228
        move.w  $2020(a7), d0          ; 2E422C
        move.b  (a5)+, -(a7)           ; 2E4230
        move.b  $3030(a6), d0          ; 2E4232
        move.b  $2020(a0), d0          ; 2E4236
        move.b  $3030(a2), d0          ; 2E423A
        move.b  $2020(a4), d0          ; 2E423E
        move.b  $3030(a5), d0          ; 2E4242
        move.b  $2020(a7), d0          ; 2E4246
        move.b  $3030(a6), d0          ; 2E424A
        move.b  $2020(a0), d0          ; 2E424E
        move.b  $3030(a2), d0          ; 2E4252
        move.b  $2020(a4), d0          ; 2E4256
        move.b  (a4)+, d0              ; 2E425A
        .word   $1028                  ; 2E425C move.b $4AFC(a0), d0
        .word   $4AFC                  ; 2E425E
        .word   $1D79                  ; 2E4260 move.b $3030100D.l, $4AFC(a6); from $2E4262: move.w 13(a0,d1.w), d0
        .word   $3030                  ; 2E4262
        .word   $100D                  ; 2E4264
        .word   $4AFC                  ; 2E4266
        bra.s   $2E427E                ; 2E4268
        filler  2                      ; 2E426A
        .word   $1D10                  ; 2E426C from here: move.b (a0), -(a6)
        .word   $3030                  ; 2E426E move.w 17(a0,d1.w), d0
        .word   $1011                  ; 2E4270
        .word   $1D12                  ; 2E4272 move.b (a2), -(a6)
        .word   $1001                  ; 2E4274 move.b d1, d0
        .word   $0003                  ; 2E4276 ori.b #$13, d3
        .word   $0013                  ; 2E4278
        .word   $2060                  ; 2E427A movea.l -(a0), a0
        .word   $60E4                  ; 2E427C bra.s $2E4262
        move.b  (a5)+, -(a6)           ; 2E427E
        move.b  $3030(a7), d0          ; 2E4280
        move.b  (a5)+, -(a7)           ; 2E4284
        move.b  $3030(a5), -(a6)       ; 2E4286
        move.b  $301D7A.l, -(a7)       ; 2E428A
        move.b  (a5)+, (a5)+           ; 2E4290
        move.b  $2020(a4), d0          ; 2E4292
        move.b  $3030(a5), d0          ; 2E4296
        move.b  $2020(a7), d0          ; 2E429A
        move.b  $3030(a6), d0          ; 2E429E
        move.b  $2020(a0), d0          ; 2E42A2
        move.b  $3030(a2), d0          ; 2E42A6
        move.b  $2020(a4), d0          ; 2E42AA
        move.b  $3030(a5), d0          ; 2E42AE
        move.b  $2020(a7), d0          ; 2E42B2
        move.b  $3030(a6), d0          ; 2E42B6
        move.b  $2020(a0), d0          ; 2E42BA
        move.b  $3030(a2), d0          ; 2E42BE
        move.b  $2020(a4), d0          ; 2E42C2
        move.b  $3030(a5), d0          ; 2E42C6
        move.b  $2020(a7), d0          ; 2E42CA
        move.b  $3030(a6), d0          ; 2E42CE
        move.b  $2020(a0), d0          ; 2E42D2
        move.b  $3030(a2), d0          ; 2E42D6
        move.b  $2020(a4), d0          ; 2E42DA
        move.b  $3030(a5), d0          ; 2E42DE
        move.b  $2020(a7), d0          ; 2E42E2
        move.b  $3030(a6), d0          ; 2E42E6
        move.b  $2020(a0), d0          ; 2E42EA
        move.b  $3030(a2), d0          ; 2E42EE
        move.b  $2020(a4), d0          ; 2E42F2
        move.b  $3030(a5), d0          ; 2E42F6
        move.b  $2020(a7), d0          ; 2E42FA
        move.b  $3030(a6), d0          ; 2E42FE
        move.b  $2020(a0), d0          ; 2E4302
        move.b  $3030(a2), d0          ; 2E4306
        move.b  $2020(a4), d0          ; 2E430A
        move.b  $3030(a5), d0          ; 2E430E
        move.b  $2020(a7), d0          ; 2E4312
        move.b  $3030(a6), d0          ; 2E4316
        move.b  $2020(a0), d0          ; 2E431A
        move.b  $3030(a2), d0          ; 2E431E
        move.b  $2020(a4), d0          ; 2E4322
        move.b  $3030(a5), d0          ; 2E4326
        move.b  $2020(a7), d0          ; 2E432A
        move.b  $3030(a6), d0          ; 2E432E
        move.b  $2020(a0), d0          ; 2E4332
        move.b  $3030(a2), d0          ; 2E4336
        move.b  $2020(a4), d0          ; 2E433A
        move.b  $3030(a5), d0          ; 2E433E
        move.b  (a5)+, d0              ; 2E4342
        .word   $4AFC                  ; 2E4344 illegal
