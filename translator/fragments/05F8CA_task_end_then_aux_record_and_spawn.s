; task end; then auxiliary record 1 started, the object's fields, a white
; backdrop, the scene count raised and a new task spawned
        org     $05F8CA
        jmp     $2C2C.w                 ; 05F8CA task free
        moveq   #1, d0                  ; 05F8CE
        lea     $05FBAC(pc), a0         ; 05F8D0
        jsr     $6B08.w                 ; 05F8D4 aux record 1
        move.w  #$0158, 114(a4)         ; 05F8D8
        move.b  $5CF(a5), 218(a4)       ; 05F8DE
        move.b  #2, 48(a4)              ; 05F8E4
        move.w  #$0500, 44(a4)          ; 05F8EA
        move.w  #$7FFF, $5930(a5)       ; 05F8F0 backdrop
        addq.w  #1, $5D2(a5)            ; 05F8F6 scene count
        move.w  #$C800, d0              ; 05F8FA
        lea     $05F94E(pc), a0         ; 05F8FE
        jsr     $2BB8.w                 ; 05F902 task allocator
