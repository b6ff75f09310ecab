; the last store of the run into words 194 to 202, then a task spawned with
; the handler $004C0A and priority $3500
        org     $054840
        move.w  #$FFFF, 202(a4)         ; 054840
        lea     $00004C0A.l, a0         ; 054846
        move.w  #$3500, d0              ; 05484C
        jsr     $00002BB8.l             ; 054850 task allocator
