; sound command sender: one byte of the request ring per call to the sound
; command port, zero bytes skipped, a 1 consumed without sending
        org     $006A54
        filler  2                       ; 006A54
        moveq   #0, d0                  ; 006A56
        lea     $593A(a5), a0           ; 006A58 request ring
        move.b  $5933(a5), d0           ; 006A5C read index
        cmp.b   $5932(a5), d0           ; 006A60 write index
        beq.s   $006A7C                 ; 006A64
        addq.b  #1, $5933(a5)           ; 006A66
        move.b  0(a0,d0.w), d0          ; 006A6A
        beq.s   $006A5C                 ; 006A6E
        cmpi.b  #1, d0                  ; 006A70
        beq.s   $006A7C                 ; 006A74
        move.b  d0, $320000.l           ; 006A76 sound command
        rts                             ; 006A7C
